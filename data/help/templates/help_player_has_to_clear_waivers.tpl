<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_has_to_clear_waivers.tpl</span>
