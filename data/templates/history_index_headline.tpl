<tr class="history_head"><th class="history_l">League</th><th>Level</th><th>Seasons</th><th class="history_l">Parent League</th></tr>
