target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/call_on_enable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/campaign_done.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levelslect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_progress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_tyre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/newest_level_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/range_exit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_rect_snap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unlocking.cpp
)
