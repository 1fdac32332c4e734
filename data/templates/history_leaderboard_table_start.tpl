<table class="history_table" data-league="[%LEAGUE_ID]" data-group="[%TYPE]" data-category="[%STATS]">
<tr class="history_head"><td class="history_th">Rank</td><td class="history_th history_l">Player</td><td class="history_th">[%SEASONUPPER]</td><td class="history_th">[%STATSTEXT]</td></tr>
