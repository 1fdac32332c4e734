<table class="history_table">
<tr class="history_head"><th>Year</th><th class="history_l">League</th><th class="history_l">[%CustomPlayer]</th></tr>
