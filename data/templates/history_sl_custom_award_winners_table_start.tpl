<table class="history_table">
<tr class="history_head"><td class="history_th">Year</td><td class="history_th history_l">League</td><td class="history_th history_l">[%CustomPlayer]</td></tr>
