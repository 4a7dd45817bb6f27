{$CLEO}

0A95: enable_thread_saving

const
end

0A92: create_custom_thread "WORKER_A.s" 
0A92: create_custom_thread "WORKER_B.s"  1
0A93: end_custom_thread

