#pragma once
// How the demo reports an exception that ended the handling of an input (an
// event handler of Zendry1 or of another control that threw): a message box
// over the window, with the exception's message, as a desktop application's
// default exception handler shows it. The program installs it at its start.

class QWidget;

// Makes the toolkit's application-wide exception handler show a modal
// message box over Window, captioned with Window's title. An exception
// reported while such a box is still open (its own event loop runs other
// input) goes to Qt's message handler instead, so boxes never pile up.
void InstallExceptionBox(QWidget* Window);
