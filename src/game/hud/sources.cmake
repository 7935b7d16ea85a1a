target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/campaign_level_played.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typer_effect_level3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typing_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/health_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hide_while_scoped.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_value_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rifle_readout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_not_built.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levelcomplete.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_interface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objectives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levelfail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fail_pause_comp.cpp
)
