# Java, for the channels that need it. Nothing links to it: the engine loads the virtual machine at its first use.
# Playing on the desktop needs none, so without a development kit the engine is built without the bridge, and the
# Java side and its tests are left out.

find_program(JAVAC javac)
if(JAVAC)
  file(REAL_PATH ${JAVAC} javac)
  cmake_path(GET javac PARENT_PATH java_programs)
  cmake_path(GET java_programs PARENT_PATH JAVA_HOME)
  find_package(JNI COMPONENTS JVM)
  find_package(Java 17 COMPONENTS Development)
endif()
if(JNI_FOUND AND Java_FOUND)
  include(UseJava)
  set(WITH_JAVA ON)
else()
  leave_out("Java" openjdk-17-jdk-headless)
endif()

# use_jni_in(FOLDER): only the sources in that folder see JNI's headers, and with no Java they give way to the one
# that stands in for them.
function(use_jni_in folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(stand_in ${CMAKE_SOURCE_DIR}/${folder}/WithoutJava.cpp)
  list(REMOVE_ITEM sources ${stand_in})
  if(WITH_JAVA)
    set_source_files_properties(${sources} PROPERTIES
      INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS}"
      COMPILE_DEFINITIONS JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
    set_source_files_properties(${stand_in} PROPERTIES HEADER_FILE_ONLY ON)
  else()
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  endif()
endfunction()
