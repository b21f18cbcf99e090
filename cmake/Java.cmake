# Java, for the channels that need it. Nothing links to it: the engine loads the virtual machine at its first use.

find_program(JAVAC javac REQUIRED)
file(REAL_PATH ${JAVAC} javac)
cmake_path(GET javac PARENT_PATH java_programs)
cmake_path(GET java_programs PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)

# use_jni_in(FOLDER): only the sources in that folder see JNI's headers.
function(use_jni_in folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set_source_files_properties(${sources} PROPERTIES
    INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS}"
    COMPILE_DEFINITIONS JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
endfunction()
