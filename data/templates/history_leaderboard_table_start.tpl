<table class="history_table" data-league="[%LEAGUE_ID]" data-group="[%TYPE]" data-category="[%STATS]">
<tr class="history_head"><th>Rank</th><th class="history_l">Player</th><th>[%SEASONUPPER]</th><th>[%STATSTEXT]</th></tr>
