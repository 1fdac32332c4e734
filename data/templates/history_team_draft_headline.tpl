<tr class="history_head"><td class="history_th history_l">Season</td><td class="history_th history_l" colspan="5">Drafted players (round)</td></tr>
