# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's headers are most of what every file of the project compiles; each
# layer compiles them once into a precompiled header, and each test program,
# one file apiece, reuses its support library's. CI builds the project three
# times, so this is most of its time saved.
option(CORVANE_PRECOMPILED_HEADERS "Compile the common Qt headers once per layer" ON)

set(corvane_core_pch_headers
    <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo>
    <QtCore/QHash> <QtCore/QList> <QtCore/QObject> <QtCore/QString> <QtCore/QStringList>
    <functional> <memory> <optional> <vector>)
set(corvane_gui_pch_headers ${corvane_core_pch_headers}
    <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QPushButton> <QtWidgets/QWidget> <QtGui/QPainter>)
set(corvane_test_pch_headers <QtCore/QTemporaryDir> <QtTest/QTest>)

# corvane_precompile(TARGET CORE|GUI [TEST]): the target's own precompiled
# header, of the core's or the windows' headers, with Qt Test's for a test
# support library.
function(corvane_precompile target layer)
    if(NOT CORVANE_PRECOMPILED_HEADERS)
        return()
    endif()
    if(layer STREQUAL "GUI")
        set(headers ${corvane_gui_pch_headers})
    else()
        set(headers ${corvane_core_pch_headers})
    endif()
    if("TEST" IN_LIST ARGN)
        list(APPEND headers ${corvane_test_pch_headers})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# A target of a few files takes the precompiled header of a library it builds
# on instead of making its own, which would cost more than it saves. Compile
# flags must match, which they do: such a target adds only definitions that
# the precompiled headers do not use.
function(corvane_reuse_precompiled target from)
    if(CORVANE_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
