{$CLEO}

0A95: enable_thread_saving

const
  _RACE_SECONDS = 0@
end

:RACE_TIMER
wait 1000
_RACE_SECONDS += 1
jump @RACE_TIMER

