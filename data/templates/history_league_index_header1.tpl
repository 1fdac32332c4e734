<tr class="history_head"><th>Year</th><th class="history_l">League</th><th>AVG</th><th>ERA</th><th class="history_l">Champion</th></tr>
