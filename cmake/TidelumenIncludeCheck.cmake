# The include half of the layering check (cmake/TidelumenLayering.cmake), for one library. The
# configuration runs it for every library, and the build runs it again for a library whenever one
# of its files changes (cmake -P, before the library's files compile), so an include written
# between two configurations is refused too.
#
# Every #include, quoted or in angle brackets, with a folder or without, is first looked up the way
# the compiler looks it up in the project's tree: a quoted one beside the file that includes it,
# then, both kinds, in each include folder of the library that lies in the source tree (its own and
# those its links pass on). A header found there belongs to the library that lists it or builds
# from its folder, and must be the library's own or one of a library on its line of the table. A
# header the tree does not give is a Qt header (checked against the Qt modules the library's level
# allows) or one of the system, unless the tree holds a header of that name under another folder:
# that one counts as what the file meant.
#
# Variables the data file of a library sets (tl_write_include_check_data writes it):
#   TL_INC_LIB          the library
#   TL_INC_LEVEL        CORE, GUI or WIDGETS
#   TL_INC_MAY          the libraries it may use
#   TL_INC_QT_MAY       the Qt modules it may use (Core Gui ...)
#   TL_INC_FILES        the files to read (absolute)
#   TL_INC_DIRS         its include folders inside the source tree (absolute)
#   TL_INC_SOURCE_DIR   the source tree
#   TL_INC_OWNERS_FILE  the file that names the owner of every header and folder
#   TL_INC_QT_ROOT      the folder that holds QtCore/, QtGui/, ...
#   TL_INC_QT_MODULES   the Qt modules installed, Core first
#   TL_INC_THREADED     TRUE when ThreadSanitizer runs the programs that use the library
#
# The same pass refuses a thread started in a library that is not TRUE there: ThreadSanitizer
# runs a program because it links a library of TL_THREADED_LIBRARIES (or names one of
# TL_THREADED_WHEN_NAMED), and a thread of an unlisted one would go unchecked.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.18)
endif()

# Sets <out> to the libraries that own the header at the absolute path <path> (by the header
# itself, else by its folder or the nearest folder above it that a library builds from).
function(tl_include_owner path out)
  file(RELATIVE_PATH rel ${TL_INC_SOURCE_DIR} ${path})
  if(DEFINED TL_INC_OWNER_${rel})
    set(${out} ${TL_INC_OWNER_${rel}} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(dir ${rel} DIRECTORY)
  while(dir)
    if(DEFINED TL_INC_DIR_OWNER_${dir})
      set(${out} ${TL_INC_DIR_OWNER_${dir}} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The ways our code starts a thread: the standard library's, POSIX's, the program's own wrappers
# (ownthread::start and ::async, OwnThread and the QThread under it), Qt's, PulseAudio's threaded
# main loop and GLib's. Comment lines are not read.
string(CONCAT TL_INC_THREAD_START
       "(^|[^A-Za-z0-9_:])("
       "std::j?thread([^:A-Za-z0-9_]|$)|std::async[ \t]*[(<]|pthread_create[ \t]*[(]|"
       "ownthread::(start|async)[ \t]*[(<]|public[ \t]+(OwnThread|QThread)([^A-Za-z0-9_]|$)|"
       "QThread::create[ \t]*[(<]|pa_threaded_mainloop_start[ \t]*[(]|g_thread_(try_)?new[ \t]*[(])")

# Appends to <broken> a line for each include of the library that the table does not allow, and
# to <threads> one for each thread a library that ThreadSanitizer does not run starts.
function(tl_include_check_library tl_inc_out tl_threads_out)
  include(${TL_INC_OWNERS_FILE})
  set(found "")
  set(started "")
  # The library's files, and each header of its own that they include and the configuration did
  # not know yet (written since).
  set(queue ${TL_INC_FILES})
  set(read "")
  list(LENGTH queue count)
  set(i 0)
  while(i LESS count)
    list(GET queue ${i} path)
    math(EXPR i "${i} + 1")
    if(NOT EXISTS ${path})
      continue()
    endif()
    list(APPEND read ${path})
    file(RELATIVE_PATH rel_path ${TL_INC_SOURCE_DIR} ${path})
    if(NOT TL_INC_THREADED)
      file(STRINGS ${path} starts REGEX "${TL_INC_THREAD_START}")
      foreach(line IN LISTS starts)
        if(NOT line MATCHES "^[ \t]*(//|/?\\*)")
          string(STRIP "${line}" line)
          string(APPEND started "\n  ${rel_path} (${TL_INC_LIB}) starts a thread: ${line}")
        endif()
      endforeach()
    endif()
    get_filename_component(here ${path} DIRECTORY)
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      if(line MATCHES "include[ \t]*\"([^\"]+)\"")
        set(included ${CMAKE_MATCH_1})
        set(spelling "\"${included}\"")
        set(search ${here} ${TL_INC_DIRS})
      elseif(line MATCHES "include[ \t]*<([^>]+)>")
        set(included ${CMAKE_MATCH_1})
        set(spelling "<${included}>")
        set(search ${TL_INC_DIRS})
      else()
        continue()
      endif()
      # Where the compiler finds it in the tree.
      set(header "")
      foreach(dir IN LISTS search)
        if(EXISTS ${dir}/${included} AND NOT IS_DIRECTORY ${dir}/${included})
          get_filename_component(header ${dir}/${included} ABSOLUTE)
          break()
        endif()
      endforeach()
      get_filename_component(name ${included} NAME)
      # Not on the library's include path: a header of that name elsewhere in the tree is what the
      # file meant (it builds once a folder is added to the path).
      if(NOT header AND DEFINED TL_INC_NAMED_${name})
        string(LENGTH "/${included}" tail)
        foreach(known IN LISTS TL_INC_NAMED_${name})
          string(LENGTH "${known}" known_length)
          math(EXPR start "${known_length} - ${tail}")
          if(start GREATER_EQUAL 0)
            string(SUBSTRING "${known}" ${start} -1 end)
          else()
            set(end "")
          endif()
          if(known STREQUAL included OR end STREQUAL "/${included}")
            set(header ${TL_INC_SOURCE_DIR}/${known})
            break()
          endif()
        endforeach()
      endif()
      if(header)
        tl_include_owner(${header} owners)
        if(NOT owners)
          continue()
        endif()
        if(TL_INC_LIB IN_LIST owners)
          if(NOT header IN_LIST queue)
            list(APPEND queue ${header})
            math(EXPR count "${count} + 1")
          endif()
          continue()
        endif()
        set(allowed FALSE)
        foreach(owner IN LISTS owners)
          if(owner IN_LIST TL_INC_MAY)
            set(allowed TRUE)
          endif()
        endforeach()
        if(NOT allowed)
          file(RELATIVE_PATH rel_header ${TL_INC_SOURCE_DIR} ${header})
          list(JOIN owners " or " owners_text)
          string(APPEND found "\n  ${rel_path} (${TL_INC_LIB}) includes ${name} of ${owners_text} "
                              "(#include ${spelling} finds ${rel_header})")
        endif()
        continue()
      endif()
      # A Qt header: by its module folder, or a bare name looked up in the installed modules.
      set(module "")
      if(included MATCHES "^Qt([A-Za-z]+)/")
        set(module ${CMAKE_MATCH_1})
      elseif(name MATCHES "^[Qq]" AND NOT included MATCHES "/" AND TL_INC_QT_ROOT)
        foreach(candidate IN LISTS TL_INC_QT_MODULES)
          if(EXISTS ${TL_INC_QT_ROOT}/Qt${candidate}/${name})
            set(module ${candidate})
            break()
          endif()
        endforeach()
      endif()
      if(module AND NOT module IN_LIST TL_INC_QT_MAY)
        list(JOIN TL_INC_QT_MAY ", " qt_text)
        string(APPEND found "\n  ${rel_path} (${TL_INC_LIB}) includes <${included}> of Qt ${module}; "
                            "a ${TL_INC_LEVEL} library may use Qt ${qt_text}")
      endif()
    endforeach()
  endwhile()
  set(${tl_inc_out} "${${tl_inc_out}}${found}" PARENT_SCOPE)
  set(${tl_threads_out} "${${tl_threads_out}}${started}" PARENT_SCOPE)
  set(TL_INC_READ ${read} PARENT_SCOPE)
endfunction()

string(CONCAT TL_INC_RULE "Layering: includes that the table does not allow "
       "(cmake/TidelumenLayering.cmake; add the library to the line or drop the include):")
string(CONCAT TL_INC_THREAD_RULE "Threads: threads started in a library ThreadSanitizer does not run "
       "(add it to TL_THREADED_LIBRARIES in cmake/TidelumenLayering.cmake):")

# Stops with every refusal of both kinds.
function(tl_include_check_report broken threads)
  set(text "")
  if(broken)
    string(APPEND text "${TL_INC_RULE}${broken}")
  endif()
  if(threads)
    if(text)
      string(APPEND text "\n")
    endif()
    string(APPEND text "${TL_INC_THREAD_RULE}${threads}")
  endif()
  if(text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()

# Run by the build: cmake -DTL_INC_DATA=<data file> -DTL_INC_STAMP=<stamp> -P TidelumenIncludeCheck.cmake
if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  include(${TL_INC_DATA})
  set(broken "")
  set(threads "")
  tl_include_check_library(broken threads)
  tl_include_check_report("${broken}" "${threads}")
  # The files read, for the build to run the check again when one of them changes (a file gone
  # since makes it run again, not fail).
  set(deps "")
  foreach(path IN LISTS TL_INC_READ)
    string(REPLACE " " "\\ " path "${path}")
    string(APPEND deps " \\\n  ${path}")
  endforeach()
  file(WRITE ${TL_INC_STAMP}.d "${TL_INC_STAMP}:${deps}\n")
  file(TOUCH ${TL_INC_STAMP})
endif()
