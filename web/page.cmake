# The `sniper` program as a web page: build/web/src/sniper.html with its .js, .wasm and .data (the content folder,
# mounted at /content, and the fonts). WebGL 2 for the renderer, Web Audio under OpenAL, IndexedDB under the saves
# folder (see shell.html), and Asyncify so that the game's own frame loop hands the browser its turn every frame.
set_target_properties(sniper PROPERTIES SUFFIX ".html")
target_link_options(sniper PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web -sEXIT_RUNTIME=1
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=[FS,callMain,ENV]
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
# The game letters with DejaVu Sans, which the desktop takes from the system; the page carries its own copy. (SHELL:
# keeps each flag with its file: CMake would fold repeated flags into one.)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  set(path /usr/share/fonts/truetype/dejavu/${font})
  target_link_options(sniper PRIVATE "SHELL:--preload-file ${path}@${path}")
endforeach()
set_property(TARGET sniper APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/shell.html)
