<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_size_of_player_draft_pool_low.tpl</span>
