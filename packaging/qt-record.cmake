# Reads the record that scripts/windows-qt leaves in the Qt it builds:
# sets ARVANDEL_QT_VERSION, ARVANDEL_QT_SOURCE_PACKAGE, ARVANDEL_QT_SOURCE_VERSION, and
# ARVANDEL_QT_OPTIONS (one indented option a line), or leaves them unset for a Qt built
# otherwise. Usable at configure time and in cmake -P scripts.
function(arvandel_read_qt_record qt_prefix)
    set(record ${qt_prefix}/arvandel-qt-build.txt)
    if(NOT EXISTS ${record})
        return()
    endif()
    file(STRINGS ${record} lines)
    set(options)
    foreach(line IN LISTS lines)
        if(line MATCHES "^version=(.*)")
            set(ARVANDEL_QT_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)
        elseif(line MATCHES "^source_package=(.*)")
            set(ARVANDEL_QT_SOURCE_PACKAGE ${CMAKE_MATCH_1} PARENT_SCOPE)
        elseif(line MATCHES "^source_version=(.*)")
            set(ARVANDEL_QT_SOURCE_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)
        elseif(line MATCHES "^option=(.*)")
            string(APPEND options "  ${CMAKE_MATCH_1}\n")
        endif()
    endforeach()
    set(ARVANDEL_QT_OPTIONS ${options} PARENT_SCOPE)
endfunction()
