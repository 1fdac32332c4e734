<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_cannot_be_removed_from_waivers.tpl</span>
