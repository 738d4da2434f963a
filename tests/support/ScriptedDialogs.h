#pragma once

// Answers the window's boxes and dialogs from a script, records what was
// asked and never waits. An unexpected question fails the test. The step
// timer runs only when the test fires it.

#include "Platform/TDialogs.h"
#include "support/ScriptedProgress.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// GCC 12 warns falsely about std::optional<QString> copies here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

class ScriptedStepTimer : public TStepTimer {
public:
    std::vector<int> starts; // the interval of every start, in order
    int fired = 0;
    bool active = false;

    void Start(int milliseconds) override {
        starts.push_back(milliseconds);
        active = true;
    }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }

    // One interval passes; false when the timer was not running.
    bool Fire() {
        if (!active)
            return false;
        ++fired;
        if (OnTimeout)
            OnTimeout();
        return true;
    }
    // Intervals pass until the timer stops; gives how many did.
    int RunOut(int most = 1000000) {
        int n = 0;
        while (n < most && Fire())
            ++n;
        return n;
    }
};

class ScriptedDialogs : public TDialogs {
public:
    struct Question {
        QString title;
        QString text;
    };
    struct Input {
        QString caption;
        QString prompt;
        QString defaultText;
    };

    // Answers, taken in order.
    std::deque<TAnswer> confirmAnswers;
    std::deque<std::optional<QString>> inputAnswers;                  // nullopt: Cancel
    std::deque<std::optional<QString>> openAnswers;                   // nullopt: Cancel
    std::deque<std::optional<QString>> saveAnswers;                   // nullopt: Cancel
    std::deque<std::optional<TPictureExportChoice>> exportAnswers;    // nullopt: Cancel
    std::deque<std::optional<QString>> importAnswers;                 // nullopt: Cancel
    std::deque<std::optional<TGraphExportChoice>> graphExportAnswers; // nullopt: Cancel
    std::vector<QString> importFilters;    // the filters each import dialog offered
    std::vector<QString> graphExportNames; // the name each export graph dialog suggested
    std::deque<std::optional<TRunExportChoice>> runExportAnswers; // nullopt: Cancel
    std::deque<std::optional<QString>> attemptAnswers;            // nullopt: Cancel

    // What was asked or shown.
    std::vector<Question> questions;
    std::vector<Input> inputs;
    std::vector<QString> messages;
    std::vector<QString> errors;
    std::vector<QString> openFolders;
    std::vector<QString> saveFolders;
    std::vector<QString> exportFolders;
    std::vector<QString> exportSuggestions;
    // Whether each picture or run export dialog offered the choice of Classic.
    std::vector<bool> classicOffered;
    std::vector<QUrl> urls;
    // Whether the desktop shows the addresses asked for.
    bool urlOpens = true;
    // The pages shown in the program's own window, oldest first.
    std::vector<QUrl> pages;

    // The window's step timer, once the window has made it.
    ScriptedStepTimer* timer = nullptr;

    TAnswer Confirm(QWidget*, const QString& title, const QString& text) override {
        questions.push_back({title, text});
        if (confirmAnswers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return TAnswer::Cancel;
        }
        const TAnswer answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }

    // Yes or No from confirmAnswers (Cancel there is No), recorded with the others.
    TAnswer AskYesNo(QWidget* owner, const QString& title, const QString& text) override {
        const TAnswer answer = Confirm(owner, title, text);
        return answer == TAnswer::Yes ? TAnswer::Yes : TAnswer::No;
    }

    void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }

    void ShowError(QWidget*, const QString& text) override { errors.push_back(text); }

    QString InputBox(QWidget*, const QString& caption, const QString& prompt,
                     const QString& defaultText) override {
        inputs.push_back({caption, prompt, defaultText});
        if (inputAnswers.empty()) {
            ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
            return defaultText;
        }
        const std::optional<QString> answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer.value_or(defaultText);
    }

    std::optional<QString> OpenGraphFile(QWidget*, const QString& folder) override {
        openFolders.push_back(folder);
        return Take(openAnswers, "open dialog");
    }

    std::optional<QString> SaveGraphFile(QWidget*, const QString& folder) override {
        saveFolders.push_back(folder);
        return Take(saveAnswers, "save dialog");
    }

    std::optional<TPictureExportChoice> ExportPictureFile(QWidget*, const QString& folder,
                                                          const QString& suggestedName,
                                                          bool offerClassic) override {
        exportFolders.push_back(folder);
        exportSuggestions.push_back(suggestedName);
        classicOffered.push_back(offerClassic);
        if (exportAnswers.empty()) {
            ADD_FAILURE() << "unexpected export dialog";
            return std::nullopt;
        }
        std::optional<TPictureExportChoice> answer = exportAnswers.front();
        exportAnswers.pop_front();
        return answer;
    }

    std::optional<QString> ImportGraphFile(QWidget*, const QString&,
                                           const QString& filters) override {
        importFilters.push_back(filters);
        return Take(importAnswers, "import dialog");
    }

    std::optional<TGraphExportChoice> ExportGraphFile(QWidget*, const QString&,
                                                      const QString& suggestedName,
                                                      const QString&) override {
        graphExportNames.push_back(suggestedName);
        if (graphExportAnswers.empty()) {
            ADD_FAILURE() << "unexpected export graph dialog";
            return std::nullopt;
        }
        std::optional<TGraphExportChoice> answer = graphExportAnswers.front();
        graphExportAnswers.pop_front();
        return answer;
    }

    std::optional<TRunExportChoice> ExportRunFile(QWidget*, const QString& folder,
                                                  const QString& suggestedName,
                                                  bool offerClassic) override {
        exportFolders.push_back(folder);
        exportSuggestions.push_back(suggestedName);
        classicOffered.push_back(offerClassic);
        if (runExportAnswers.empty()) {
            ADD_FAILURE() << "unexpected run export dialog";
            return std::nullopt;
        }
        std::optional<TRunExportChoice> answer = runExportAnswers.front();
        runExportAnswers.pop_front();
        return answer;
    }

    std::optional<QString> SaveAttemptFile(QWidget*, const QString& folder,
                                           const QString& suggestedName) override {
        exportFolders.push_back(folder);
        exportSuggestions.push_back(suggestedName);
        return Take(attemptAnswers, "attempt dialog");
    }

    bool OpenUrl(const QUrl& url) override {
        urls.push_back(url);
        return urlOpens;
    }

    void ShowPage(QWidget*, const QUrl& page) override { pages.push_back(page); }

    std::unique_ptr<TStepTimer> CreateStepTimer() override {
        auto made = std::make_unique<ScriptedStepTimer>();
        timer = made.get();
        return made;
    }

    // The records of the progress views that long work made, oldest first;
    // each is scripted by `progressScript` as it is made, and outlives the view.
    std::vector<std::shared_ptr<ScriptedProgress>> progressViews;
    std::function<void(ScriptedProgress&)> progressScript;

    std::unique_ptr<TProgressView> CreateProgress(QWidget*) override {
        auto record = std::make_shared<ScriptedProgress>();
        if (progressScript)
            progressScript(*record);
        progressViews.push_back(record);
        return std::make_unique<ScriptedProgressHandle>(record);
    }

    // True when every scripted answer was used.
    bool AllAnswered() const {
        return confirmAnswers.empty() && inputAnswers.empty() && openAnswers.empty() &&
               saveAnswers.empty() && exportAnswers.empty() && importAnswers.empty() &&
               graphExportAnswers.empty() && runExportAnswers.empty() && attemptAnswers.empty();
    }

private:
    static std::optional<QString> Take(std::deque<std::optional<QString>>& answers,
                                       const char* what) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << what;
            return std::nullopt;
        }
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

#pragma GCC diagnostic pop
