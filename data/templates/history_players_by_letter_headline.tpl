<tr class="history_head"><th class="history_l">Player</th><th>Seasons</th><th>AVG</th><th>HR</th><th>RBI</th><th>W</th><th>L</th><th>SV</th><th>ERA</th><th>K</th></tr>
