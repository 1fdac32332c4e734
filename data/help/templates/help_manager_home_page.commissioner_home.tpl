<h2>Manager Home: commissioner home</h2>
<p>The commissioner's desk: the tasks of the leagues you run.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
