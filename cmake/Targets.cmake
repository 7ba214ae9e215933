# A target is a folder: every source below it belongs to it.

function(delvmoor_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
