#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "platform/drives.h"

namespace kelmora::platform {

// Gives each test its own drives root in a temporary folder and puts the
// process's current folder back afterwards.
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
    SetDrivesRoot(root_);
  }
  void TearDown() override {
    QDir::setCurrent(savedCurrent_);
    SetDrivesRoot(QString());
  }

  // A native path under the drives root.
  QString Native(const QString& relative) const { return root_ + QLatin1Char('/') + relative; }
  // Writes a file under the drives root, making its folders.
  void MakeFile(const QString& relative, const QByteArray& content = QByteArray()) const {
    const QString path = Native(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
  }
  void MakeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(Native(relative))); }
  QByteArray ReadNative(const QString& relative) const {
    QFile file(Native(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir temp_;
  QString root_;
  QString savedCurrent_;
  int rootCount_ = 0;
};

}  // namespace kelmora::platform
