{$CLEO}

0A95: enable_thread_saving

const
  _RADIO_ON = 0@
end

:RADIO_SCRIPT
_RADIO_ON = 1
0A93: end_custom_thread

