<tr class="history_total"><td class="history_l" colspan="20">[%Count]</td></tr>
</table>
