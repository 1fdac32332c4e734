<tr><th class="history_l history_caption" colspan="19">[%Position]</th></tr>
