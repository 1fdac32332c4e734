<tr class="history_total"><td class="history_l" colspan="19">[%Count]</td></tr>
</table>
