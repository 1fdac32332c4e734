<table class="history_table">
<tr class="history_head"><td class="history_th history_l" colspan="4">[%TITLE1]</td><td class="history_th history_l" colspan="3">[%TITLE2]</td></tr>
<tr><td class="history_l history_note" colspan="4">[%Text1]</td><td class="history_l history_note" colspan="3">[%Text2]</td></tr>
