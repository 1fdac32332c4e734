<h2>Nation: overview</h2>
<p>The nation: its name, population, baseball programme and the languages its names come from.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
