# The Qt headers nearly every source includes, compiled once per build
# rather than once per source. The compiler takes a precompiled header only
# with the code model and the macros it was made with, so there are three,
# each made by a target of its own that compiles nothing else: one for the
# static libraries (position-independent code), one for the programs
# (position-independent executables) and one for the tests (Qt Test's
# headers as well, made in the tests' folder, which Qt Test's macros name).
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build without them.

set(contest_qt_headers
    <functional> <memory> <optional> <algorithm>
    <QByteArray> <QCoreApplication> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QHash>
    <QList> <QObject> <QPointer> <QString> <QStringList> <QTimer>
    <QColor> <QFont> <QImage> <QMouseEvent> <QPainter>
    <QAbstractButton> <QApplication> <QLabel> <QLineEdit> <QListWidget> <QPlainTextEdit>
    <QWidget>)

# Makes the header of one kind (library, program or test) once, with the
# Qt libraries given, and has each target given use it.
function(contest_qt_headers kind)
    set(maker contest_${kind}_headers)
    if(NOT TARGET ${maker})
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${maker}.cpp)
        if(kind STREQUAL "library")
            file(WRITE ${source} "// Compiled for its precompiled header only.\n")
            add_library(${maker} OBJECT ${source})
        else()
            file(WRITE ${source} "int main() { return 0; }\n")
            add_executable(${maker} ${source})
        endif()
        set(headers ${contest_qt_headers})
        set(libraries Qt6::Widgets)
        if(kind STREQUAL "test")
            list(APPEND headers <QTemporaryDir> <QTest> <QSignalSpy>)
            list(APPEND libraries Qt6::Test)
        endif()
        target_link_libraries(${maker} PRIVATE ${libraries})
        set_target_properties(${maker} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
        target_precompile_headers(${maker} PRIVATE ${headers})
    endif()
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${maker})
        # A program's sources include their own moc output, which leaves its
        # moc file empty: read without the header, it costs nothing.
        if(NOT kind STREQUAL "library")
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
