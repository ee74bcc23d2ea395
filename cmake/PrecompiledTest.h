// The test programs' precompiled header: the program's own set plus Qt Test.
#pragma once

#include "Precompiled.h"

#include <QBuffer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
