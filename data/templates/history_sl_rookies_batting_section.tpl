<tr><td class="history_th history_l history_caption" colspan="18">[%Position]</td></tr>
