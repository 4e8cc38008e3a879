/*
 * Shows a frameless, always-on-top splash of fixed size, centred on the primary screen, until a
 * single-shot timer runs out. It closes only when both events have happened, in either order: the
 * timer's tick and the call to AllWindowsCreated. A tick that comes before that call is held in
 * due_, and the call then replays it. On closing, the splash shows Form1, clears WinSplash if
 * WinSplash points to it, and deletes itself later.
 */
#include "main/wizytowka.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/windows.h"
#include "main/vindargast.h"
#include "platform/ahead.h"
#include "platform/guard.h"
#include "platform/pictures.h"

TWinSplash::TWinSplash(QWidget* parent, int intervalMs)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  ui().setupUi(this);
  RegisterWindowPictures();
  setFixedSize(642, 241);
  ui().Image1->setPixmap(platform::PicturesAhead::Take(QString::fromLatin1(kPicture)));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  Timer1.setSingleShot(true);
  Timer1.setInterval(intervalMs);
  platform::Connect(&Timer1, &QTimer::timeout, this, &TWinSplash::Timer1Timer);
  Timer1.start();
  show();
}

void TWinSplash::AllWindowsCreated() {
  allWindowsCreated_ = true;
  // The replay is queued instead of run inline, so the splash closes and deletes itself only after
  // the caller has returned.
  if (due_) QTimer::singleShot(0, this, platform::Guarded(this, &TWinSplash::Timer1Timer));
}

void TWinSplash::Timer1Timer() {
  Timer1.stop();
  // A tick inside a message box of the window creation waits for the last window.
  if (!allWindowsCreated_) {
    due_ = true;
    return;
  }
  due_ = false;
  close();
  if (Form1) Form1->show();
  if (WinSplash == this) WinSplash = nullptr;
  deleteLater();
}
