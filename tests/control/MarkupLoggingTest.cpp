// The control tells the markup problems of new item texts under the logging
// category zendry.markup, at debug level, only where the logging rules ask.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include "ControlFixtures.h"
#include "zendry/control/ZendryLogging.h"

namespace {

// The messages of zendry.markup while an object lives; every other message
// goes on to the handler that was installed before.
class TMarkupMessages {
 public:
  TMarkupMessages() {
    Current = this;
    FPrevious = qInstallMessageHandler(&TMarkupMessages::Handle);
  }
  ~TMarkupMessages() {
    qInstallMessageHandler(FPrevious);
    Current = nullptr;
    QLoggingCategory::setFilterRules(QString());
  }
  QStringList Debug;
  QStringList Other;

 private:
  static void Handle(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Current && Context.category && QByteArray(Context.category) == "zendry.markup") {
      (Type == QtDebugMsg ? Current->Debug : Current->Other).append(Message);
      return;
    }
    if (Current && Current->FPrevious) Current->FPrevious(Type, Context, Message);
  }
  static inline TMarkupMessages* Current = nullptr;
  QtMessageHandler FPrevious = nullptr;
};

const char* const Mistaken = "Less than: 3 < 4 > 2";

TEST(MarkupLogging, IsOffByDefault) {
  if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) GTEST_SKIP() << "the environment sets logging rules";
  TMarkupMessages Messages;
  EXPECT_FALSE(lcZendryMarkup().isDebugEnabled());
  EXPECT_TRUE(lcZendryMarkup().isInfoEnabled());
  TZendryProbe Zendry;
  Zendry.Items().Add(Mistaken);
  Zendry.Items().Insert(0, "<FONT color=\"red\">x");
  EXPECT_TRUE(Messages.Debug.isEmpty()) << Messages.Debug.join('\n').toStdString();
  EXPECT_TRUE(Messages.Other.isEmpty());
}

TEST(MarkupLogging, TheRulesTurnItOnAndEachTextIsToldOnce) {
  TMarkupMessages Messages;
  QLoggingCategory::setFilterRules(QStringLiteral("zendry.markup.debug=true"));
  ASSERT_TRUE(lcZendryMarkup().isDebugEnabled());
  TZendryProbe Zendry;
  Zendry.Items().Add("Case : <U><A href=\"case\">Desktop</A></U>");  // clean: nothing to tell
  Zendry.Items().Add(Mistaken);
  ASSERT_EQ(Messages.Debug.size(), 1) << Messages.Debug.join('\n').toStdString();
  EXPECT_TRUE(Messages.Debug[0].startsWith(QStringLiteral("item 1, offset 13: unknown-tag: "))) <<
      Messages.Debug[0].toStdString();

  // The same text again is not told again; a value SetParam writes makes a
  // new text, told like any other, and so is a text put in place of another.
  Zendry.Items().Add(Mistaken);
  Zendry.SetParam("case", "a&nbsp;b");
  ASSERT_EQ(Messages.Debug.size(), 2) << Messages.Debug.join('\n').toStdString();
  EXPECT_TRUE(Messages.Debug[1].startsWith(QStringLiteral("item 0, offset 26: unknown-entity: "))) <<
      Messages.Debug[1].toStdString();
  Zendry.Items().SetStrings(2, "<IMG src=\"dot.png\">");
  ASSERT_EQ(Messages.Debug.size(), 3) << Messages.Debug.join('\n').toStdString();
  EXPECT_TRUE(Messages.Debug[2].startsWith(QStringLiteral("item 2, offset 5: image-source: "))) <<
      Messages.Debug[2].toStdString();
}

// While the messages are off a text is neither checked nor remembered as
// told: the same text added once they are on is told then, and once more
// after they are turned off again nothing is.
TEST(MarkupLogging, ATextAddedWhileOffIsToldWhenAddedAgainOnceOn) {
  if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) GTEST_SKIP() << "the environment sets logging rules";
  TMarkupMessages Messages;
  TZendryProbe Zendry;
  Zendry.Items().Add(Mistaken);
  ASSERT_TRUE(Messages.Debug.isEmpty());

  QLoggingCategory::setFilterRules(QStringLiteral("zendry.markup.debug=true"));
  Zendry.Items().Add(Mistaken);
  ASSERT_EQ(Messages.Debug.size(), 1) << Messages.Debug.join('\n').toStdString();
  EXPECT_TRUE(Messages.Debug[0].startsWith(QStringLiteral("item 1, offset 13: unknown-tag: ")))
      << Messages.Debug[0].toStdString();

  QLoggingCategory::setFilterRules(QStringLiteral("zendry.markup.debug=false"));
  Zendry.Items().Add("<FONT color=\"red\">x");
  EXPECT_EQ(Messages.Debug.size(), 1) << Messages.Debug.join('\n').toStdString();
}

// Run with QT_LOGGING_RULES="zendry.markup.debug=true" (a test of its own).
TEST(MarkupLogging, TheEnvironmentTurnsItOn) {
  if (qEnvironmentVariable("QT_LOGGING_RULES") != QStringLiteral("zendry.markup.debug=true"))
    GTEST_SKIP() << "needs QT_LOGGING_RULES=zendry.markup.debug=true";
  TMarkupMessages Messages;
  TZendryProbe Zendry;
  Zendry.Items().Add(Mistaken);
  ASSERT_EQ(Messages.Debug.size(), 1);
  EXPECT_TRUE(Messages.Debug[0].contains(QStringLiteral("unknown-tag")));
}

}  // namespace
