<table class="history_table">
<tr class="history_head"><td class="history_th"></td><td class="history_th history_l" colspan="9">[%TITLE1]</td><td class="history_th history_l" colspan="9">[%TITLE2]</td></tr>
