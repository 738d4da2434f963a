#pragma once

class QWidget;
class TMemo;

// Gives the memo inner margins by setting its formatting rectangle. Left and
// top are positions in the client area, right and bottom distances from its
// right and bottom edges; a negative value leaves that side at the client
// edge. No value is checked against the memo's size.
void SetMemoMargins(TMemo* memo, int left, int top, int right, int bottom);

// Joins the hard-broken lines of each paragraph of the control's text into one
// line (ReflowText) and, when the control is a TMemo, switches its word wrap
// on so that it wraps the paragraphs at its own width. Any other widget with a
// "text" property only gets its text reflowed; a widget without one is left
// alone.
void ReflowParagraphs(QWidget* control);
