{$CLEO}

0A95: enable_thread_saving

const
  _GAME_MINUTES = 0@
  _LAST_SHOWN = 1@
  _PLAYER_HUNGER = 2@
end

:CLOCK
thread 'CLOCK'
wait 60000
_GAME_MINUTES += 1
gosub @SHOW_HUNGER
jump @CLOCK
:SHOW_HUNGER
// голод на экране
_LAST_SHOWN = _PLAYER_HUNGER
return

