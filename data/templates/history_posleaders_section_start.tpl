<tr class="history_head"><td class="history_th history_l" colspan="4">[%Position]</td></tr>
