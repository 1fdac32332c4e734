<tr class="history_total"><td class="history_l">[%Years]</td><td class="history_l">[%NP0]</td><td class="history_l">[%NP1]</td><td class="history_l">[%NP2]</td><td class="history_l">[%NP3]</td><td class="history_l">[%NP4]</td><td class="history_l">[%NP5]</td><td class="history_l">[%NP6]</td><td class="history_l">[%NP7]</td></tr>
</table>
