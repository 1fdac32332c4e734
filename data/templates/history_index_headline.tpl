<tr class="history_head"><td class="history_th history_l">League</td><td class="history_th">Level</td><td class="history_th">Seasons</td><td class="history_th history_l">Parent League</td></tr>
