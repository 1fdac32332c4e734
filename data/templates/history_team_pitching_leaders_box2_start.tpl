<table class="history_leaders">
<tr class="history_head"><td class="history_th history_l" colspan="2">Career [%Category]</td><td class="history_th">[%Caption]</td><td class="history_th">IP</td></tr>
