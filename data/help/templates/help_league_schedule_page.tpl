<h2>League Schedule</h2>
<p>The schedule of the league by day. A played game opens its box score; "Write Recap" and "Edit Recap" add a recap to a game of your club.</p>
<div><a href="help_index.html">Help index</a></div>
