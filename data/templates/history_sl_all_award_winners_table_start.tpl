<table class="history_table">
<tr class="history_head"><td class="history_th">Year</td><td class="history_th history_l">League</td><td class="history_th history_l">[%MostValuablePlayer]</td><td class="history_th history_l">[%MostValuablePitcher]</td><td class="history_th history_l">[%RookieoftheYear]</td></tr>
