# Tests of whole user sessions across the subsystems.
quilmark_e2e_test(qa_real_session_e2e qa/qa_real_session_e2e.py)
