#pragma once
// A drives root in a temporary folder for each test; the current folder is
// put back afterwards.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "drives.h"

namespace kelmora {

class TempDrivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    savedCurrent_ = QDir::currentPath();
    NewDrivesRoot();
  }
  // Starts again with empty drives (for a table of cases in one test).
  void NewDrivesRoot() {
    root_ = QDir(temp_.path()).canonicalPath() + QStringLiteral("/drives") +
            QString::number(rootCount_++);
    ASSERT_TRUE(QDir().mkpath(root_));
    platform::SetDrivesRoot(root_);
  }
  void TearDown() override {
    QDir::setCurrent(savedCurrent_);
    platform::SetDrivesRoot(QString());
  }

  QString Native(const QString& relative) const { return root_ + QLatin1Char('/') + relative; }
  void MakeFile(const QString& relative, const QByteArray& content = QByteArray()) const {
    const QString path = Native(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
  }
  void MakeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(Native(relative))); }

  QTemporaryDir temp_;
  QString root_;
  QString savedCurrent_;
  int rootCount_ = 0;
};

}  // namespace kelmora
