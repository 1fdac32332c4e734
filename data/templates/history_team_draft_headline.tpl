<tr class="history_head"><th class="history_l">Season</th><th class="history_l" colspan="5">Drafted players (round)</th></tr>
