<table class="history_table">
<tr class="history_head"><th></th><th class="history_l" colspan="9">[%TITLE1]</th><th class="history_l" colspan="9">[%TITLE2]</th></tr>
