<table class="history_table">
<tr class="history_head"><td class="history_th">Letter</td><td class="history_th history_l">Most valuable players</td></tr>
