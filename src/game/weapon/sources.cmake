target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/autoplay_bot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/crosshair.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fps_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fps_input_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gun_handdle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gun_zoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/how_to.cpp
  ${CMAKE_CURRENT_LIST_DIR}/look_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_looking.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_drop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/swipe_detector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_screen_val.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zoomcontroller.cpp
)
