<table class="history_leaders">
<tr class="history_head"><td class="history_th history_l" colspan="3">Single Season [%Category]</td><td class="history_th">[%Caption]</td></tr>
