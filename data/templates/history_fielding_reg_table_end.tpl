<tr class="history_total"><td class="history_l" colspan="15">[%Count]</td></tr>
</table>
