#pragma once
// The control's logging category. "zendry.markup" tells, at debug level, the
// places where a new item text reads otherwise than it looks (MarkupProblems),
// once for each text. Its debug messages are off unless the logging rules turn
// them on, as QT_LOGGING_RULES="zendry.markup.debug=true" does; while they
// are off the texts are not even checked.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcZendryMarkup)
